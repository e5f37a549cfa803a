/*
 * Paints a member's status text at a layout's offsets from an origin, so one routine serves every
 * screen that supplies a StatusTextLayout. drawMemberStatus works through a StatusWriter, which
 * holds the graphics object and origin, and leaves the job line to DrawJobLine. Colour and font
 * size are drawing state that lasts from one call to the next, so the order of the Color, Size and
 * text calls matters.
 */
#include "menu/parts/PlayerStatusText.h"

#include "game/GameClass.h"
#include "game/services/Managers.h"
#include "game/shell/App.h"
#include "qelFramework/graphics/Graphics3D.h"

namespace menu::parts {

namespace {

constexpr int32_t kZeroedConditions = 0x82;  // dead, or dying: the hit points read 0
constexpr int32_t kYellowCondition = 0x800000;
constexpr int kWeakDivisor = 8;
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kYellow = 0xFFF000FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr int kLeft = kAnchorLeftTop;
constexpr int kRight = static_cast<int>(Anchor::Right) | static_cast<int>(Anchor::Top);
constexpr int kTextSize = 12;
constexpr int kJobTextSize = 10;
constexpr int kDefaultTextSize = 16;

// Both the colour and the printed value depend on this test, so they agree: a member with a 0x82
// bit set and 50 hit points left still reads a red "0".
bool HitPointsZeroed(const MEMBER_STATUS& member) {
    return (member.status & kZeroedConditions) != 0 || member.hp <= 0;
}

// Draws through the game's 2D helpers at origin + offset.
class StatusWriter {
public:
    StatusWriter(QelGraphics3D* g, const fVector2& origin) : game_(Game()), g_(g), origin_(origin) {}

    // Null text is skipped, so a missing name or message leaves a gap.
    void Text(const char* text, const fVector2& at, int anchor) const {
        if (text != nullptr) game_.DrawString(g_, text, X(at.x), Y(at.y), anchor);
    }
    void Message(int id, const fVector2& at) const { Text(game_.GetSystemMessage(id), at, kLeft); }
    void Number(int value, const fVector2& at, int anchor) const { Text(game_._sprintf("%d", value), at, anchor); }
    // "value / limit" with the value right-aligned at `at` and the limit right-aligned at limitX.
    void Fraction(const char* value, int limit, const fVector2& at, float limitX) const {
        // With the status row's magic points at {276, 64} and limitX 336, the value ends at x 276,
        // the separator starts there and the limit ends at 336, all relative to the origin.
        Text(value, at, kRight);
        Message(kSeparator, at);
        Number(limit, {limitX, at.y}, kRight);
    }
    void Icon(int icon, const fVector2& at) const {
        game_.DrawIcon(g_, icon, origin_.x + at.x, origin_.y + at.y, kLeft, 0, 255, kWhiteTint);
    }
    void Color(uint32_t color) const { game_.SetColor(static_cast<int>(color)); }
    void Size(int size) const {
        if (g_ != nullptr) g_->SetFontSize(static_cast<float>(size));
    }
    GameClass& game() const { return game_; }

private:
    // The sum is truncated, not its two parts, so a fractional origin and offset can add up to one
    // more pixel.
    int X(float x) const { return static_cast<int>(origin_.x + x); }
    int Y(float y) const { return static_cast<int>(origin_.y + y); }

    GameClass& game_;
    QelGraphics3D* g_;
    fVector2 origin_;
};

void DrawJobLine(const StatusWriter& out, const MEMBER_STATUS& member, const StatusTextLayout& layout) {
    GameClass& game = out.game();
    // This check must come before the job number is used to index jobLevels and jobPoints.
    if (!IsJobNumber(member.job)) return;
    const JOB_DATA* job = game.GetJobData(member.job);
    if (job == nullptr) return;
    const int jobLevel = member.jobLevels[member.job];
    out.Text(job->name, layout.jobName, kLeft);
    out.Message(kLevelLabel, layout.jobLevelLabel);
    out.Number(jobLevel, layout.jobLevel, kLeft);
    // A mastered job shows the label and no points fraction.
    if (JobManager::isMemberJobMaster(member.job, member)) {
        out.Message(kMasteredLabel, layout.mastered);
        return;
    }
    // The current level indexes the points shown as the limit; a level outside the table reads 0
    // instead of indexing past it.
    const int next = jobLevel >= 0 && jobLevel < kJobLevelSteps ? job->levels[jobLevel].points : 0;
    out.Fraction(game._sprintf("%d", member.jobPoints[member.job]), next, layout.abilityPoints, layout.nextPointsX);
}

}  // namespace

uint32_t hitPointColor(const MEMBER_STATUS& member) {
    if (HitPointsZeroed(member)) return kRed;
    // With a maximum of 100, 12 hit points are yellow and 13 are white. A maximum below 8 never
    // gives yellow by hit points alone, since 0 has already returned red.
    const bool weak =
        (member.status & kYellowCondition) != 0 || member.hp <= member.Total(MemberTotal::MaxHp) / kWeakDivisor;
    return weak ? kYellow : kWhite;
}

void drawMemberStatus(QelGraphics3D* g, const MEMBER_STATUS& member, const fVector2& origin,
                      const StatusTextLayout& layout) {
    const StatusWriter out(g, origin);
    GameClass& game = out.game();
    out.Size(kTextSize);
    out.Color(kWhite);
    out.Text(game.GetMemberName(member), layout.name, kLeft);
    out.Message(kLevelLabel, layout.levelLabel);
    // The member level is stored from zero, so a stored 0 prints as 1; the job level is printed as
    // stored.
    out.Number(member.level + 1, layout.level, kLeft);
    out.Message(kHpLabel, layout.hpLabel);
    out.Message(kMpLabel, layout.mpLabel);

    out.Color(hitPointColor(member));
    out.Text(HitPointsZeroed(member) ? "0" : game._sprintf("%d", member.hp), layout.hp, kRight);
    // The warning colour covers the current value alone; the separator and maximum go back to
    // white.
    out.Color(kWhite);
    out.Message(kSeparator, layout.hp);
    out.Number(member.Total(MemberTotal::MaxHp), {layout.hpMaxX, layout.hp.y}, kRight);
    out.Fraction(game._sprintf("%d", member.mp), member.Total(MemberTotal::MaxMp), layout.mp, layout.mpMaxX);

    out.Icon(kJobIcon, layout.jobIcon);
    out.Size(kJobTextSize);
    DrawJobLine(out, member, layout);
    // Puts the font size back to 16 for whatever is drawn next.
    out.Size(kDefaultTextSize);
}

}  // namespace menu::parts
