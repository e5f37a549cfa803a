#pragma once

#include <cstdint>

// One text entry in the host's own editor: opened with an initial text and a maximum length, polled each update,
// and its text fetched when the host is done. Render thread (TextInput.cpp).
class QelTextInputControl {
public:
    void Initialize();
    // Frees the current text.
    void Finalize();
    void SetFieldRect(int x, int y, int w, int h);
    int StartInput(const char* initial, int maxLength);
    // Once per update while an entry runs.
    void Update();
    bool IsEndInput() const { return ended; }
    // A block of the long-lived list, never null once an entry ended; null before.
    const char* GetText() const { return text; }
    int EndInput();

private:
    // Stored only.
    int32_t x, y, w, h;
    int32_t maxLength;
    bool ended;
    char* text;
};
