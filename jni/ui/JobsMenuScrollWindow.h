#pragma once

#include <cstdint>

#include "ui/MenuItem.h"

class QelTexture;

// A framed window of text lines that the finger scrolls vertically (kind 8); a line may embed pictures with an
// image tag ("<image" + one skipped character + file name + ">"); other tags vanish. Up to 20 pictures stay loaded in
// texture slots 19 to 38 while the window exists. Lines are copies in memory list 1 (JobsMenuScrollWindow.cpp).
class JobsMenuScrollWindow : public MenuItem {
public:
    static constexpr int kPictureSlots = 20;
    static constexpr int kFirstPictureSlot = 19;
    static constexpr int kPictureNameBytes = 255;
    // Added below the measured text for the scroll bar's total.
    static constexpr int kScrollHeightSpare = 32;

    JobsMenuScrollWindow();
    ~JobsMenuScrollWindow() override;
    void TouchDown(fVector2& p) override;
    void TouchMove(fVector2& p) override;
    void TouchUp(fVector2& p) override;
    void TouchEnter(fVector2& p) override;
    void TouchLeave(fVector2& p) override;
    void Draw(QelGraphics3D& g) override;

    // Replaces the lines (the previous table is freed).
    void SetLineMessage(const char** texts, int n);
    int CalcScrollHeight();
    int getTextHeight(QelGraphics3D& g);
    void DrawTagString(QelGraphics3D* g, const char* line, int x, int y, int& imageX, int& height, int anchor,
                       bool draw);
    // 0 for an image tag, -1 for any other.
    int TagProc(char* tag, int x, int y, int& imageX, int& height, bool draw);
    int TagImage(char* tag, int x, int y, int& imageX, int& height, bool draw);
    bool CheckStringRange(QelGraphics3D* g, int y);
    bool CheckImageRange(QelTexture* tex, int y);

    uint32_t textColor;
    bool isShow;
    char imageName[kPictureSlots][kPictureNameBytes + 1];  // empty = free
    char** lines;
    int32_t lineCount;

private:
    void FreeLines();
};
