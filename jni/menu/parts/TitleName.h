#pragma once

#include "menu/parts/MenuPartsBase.h"

namespace menu::parts {

// A screen's title bar: a black band, the title icon and a text at font size 20. (TitleName.cpp)
class TitleName : public MenuPartsBase {
public:
    static constexpr int kTextSize = 128;  // message_, with its terminator

    explicit TitleName(MenuWidget* owner) : MenuPartsBase(owner) {}

    // Copies at most 127 bytes, cut at a character boundary.
    void setMessage(const char* text);
    void setMessageID(int messageID) { messageID_ = messageID; }
    void drawBack(QelGraphics3D* g) override;
    void drawFront(QelGraphics3D* g) override;

protected:
    // The icon and how far right of the part the text is drawn: the long title's differ.
    virtual int icon() const;
    virtual float textOffset() const;

    char message_[kTextSize] = {};
    int messageID_ = -1;  // system message shown when above 0; else message_
};

// The wider title bar of the cloud screen. (TitleName.cpp)
class TitleNameLong : public TitleName {
public:
    explicit TitleNameLong(MenuWidget* owner) : TitleName(owner) {}

protected:
    int icon() const override;
    float textOffset() const override;
};

}  // namespace menu::parts
