#pragma once

class QelGraphics3D;

// The abstract scene the view runs once per frame; the game's main scene is the only one. Render thread.
class QelSceneBase {
public:
    virtual ~QelSceneBase() = default;
    // Once, right after creation.
    virtual void Initialize() = 0;
    // Once, before deletion.
    virtual void Finalize() = 0;
    virtual void Run(QelGraphics3D& g) = 0;
    // Non-zero when something was drawn.
    virtual int Paint(QelGraphics3D& g) = 0;
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};
