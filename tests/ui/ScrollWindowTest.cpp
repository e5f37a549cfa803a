/*
 * Checks how a help-page window measures its lines and how far a drag may scroll it. A test gives
 * the window its lines, with a picture planted in the texture registry beforehand where a tag
 * names one, and then compares heights or the scroll offset with worked-out numbers. Drags go
 * through the touch panel, one event per update, so the scroll offset is read only after the
 * widget has handled them.
 */
#include <cstring>
#include <string>
#include <vector>

#include "qelFramework/graphics/Graphics3D.h"
#include "qelFramework/graphics/Texture.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/JobsMenuScrollWindow.h"

namespace {

// A help page: a 600 x 268 window at (20, 40); pictures are textures of the registry given a size, as a load would.
class ScrollWindow : public WidgetFixture {
protected:
    ScrollWindow() {
        game.textureManager.Create(64);
        game.renderer = &g_;
        window->position = {20.0f, 40.0f};
        window->size = window->contentSize = {600.0f, 268.0f};
        widget->AddItem(window);
    }
    // The widget is deleted while the texture registry still exists. Nulling the pointer turns the
    // base destructor's later delete into a no-op.
    ~ScrollWindow() override {
        delete widget;
        widget = nullptr;
        game.renderer = nullptr;
        game.textureManager.Release();
    }

    // The picture of the given name already in the first picture slot.
    void HavePicture(const char* name, int w, int h) {
        std::strcpy(window->imageName[0], name);
        QelTexture* tex = GetTexture(JobsMenuScrollWindow::kFirstPictureSlot);
        tex->width = w;
        tex->height = h;
    }
    void SetLines(const std::vector<const char*>& texts) {
        window->SetLineMessage(const_cast<const char**>(texts.data()), static_cast<int>(texts.size()));
    }
    // The height comes back through a reference that starts at 0, so a line that adds nothing
    // measures 0.
    int LineHeight(const char* line) {
        int imageX = 0, height = 0;
        window->DrawTagString(&g_, line, 0, 0, imageX, height, 9, false);
        return height;
    }
    // A negative dy moves the finger up and makes scroll.y negative, toward the end of the page.
    void Drag(float dy) {
        Down(300, 200);
        Step();
        Move(300, 200 + dy);
        Step();
        Up();
        Step();
    }

    JobsMenuScrollWindow* window = new JobsMenuScrollWindow;

private:
    QelGraphics3D g_;
};

TEST_F(ScrollWindow, LinesAreTheTextSizeOrThePictureHigh) {
    HavePicture("x.png", 40, 60);
    const struct {
        const char* line;
        int height;
    } cases[] = {
        {"plain text", 16},
        {"ab<image x.png>cd", 60},
        {"<image x.png>", 60},
        {"ab<image x.png", 16},      // no closing mark: the rest of the line is dropped
        {"a<b>c", 16},               // other tags vanish
        {"<image missing.png>", 0},  // a picture that cannot be loaded adds no size
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LineHeight(c.line), c.height) << c.line;
}

TEST_F(ScrollWindow, AnOverLongPictureNameIsNoPicture) {
    const std::string line = "<image " + std::string(300, 'n') + ".png>";
    EXPECT_EQ(LineHeight(line.c_str()), 0);
    // The 304-character name must not be stored either, not even cut short.
    for (const auto& name : window->imageName) EXPECT_EQ(name[0], '\0');
}

TEST_F(ScrollWindow, TextThatFitsCannotScroll) {
    // The content is 192 high, so a window of 200 leaves nothing to scroll.
    window->size.y = 200.0f;
    std::vector<const char*> texts(10, "line");
    SetLines(texts);
    EXPECT_EQ(window->CalcScrollHeight(), 10 * 16 + 32);
    Drag(-50);
    EXPECT_EQ(window->scroll.y, 0.0f);
}

TEST_F(ScrollWindow, APageWithAPictureScrollsToItsExactEnd) {
    HavePicture("x.png", 40, 120);
    std::vector<const char*> texts(30, "text");
    texts.insert(texts.begin() + 4, "see <image x.png> here");
    SetLines(texts);
    // Thirty text lines of 16, one picture line of 120 and 32 extra make 632.
    const int content = 30 * 16 + 120 + 32;
    ASSERT_EQ(window->CalcScrollHeight(), content);
    Drag(-100);
    EXPECT_EQ(window->scroll.y, -100.0f);
    // From -100 this would reach -600, but the offset stops at 268 - 632 = -364, where the last
    // content meets the window's bottom.
    Drag(-500);
    EXPECT_EQ(window->scroll.y, 268.0f - content);
    Drag(1000);
    EXPECT_EQ(window->scroll.y, 0.0f);
}

TEST_F(ScrollWindow, NewLinesReplaceTheOld) {
    SetLines({"one", "two", "three"});
    SetLines({"four"});
    ASSERT_EQ(window->lineCount, 1);
    EXPECT_STREQ(window->lines[0], "four");
    EXPECT_EQ(window->CalcScrollHeight(), 16 + 32);
}

}  // namespace
