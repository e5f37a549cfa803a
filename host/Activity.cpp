/*
 * Answers the calls a library makes to its host activity, each looked up by name and described by
 * its JNI signature. Find picks an entry from a constant table, the entry's signature tells the
 * caller which arguments to build and which kind of result to expect, and Call counts the call and
 * runs the entry's function. Those functions take their facts from the configuration and leave
 * their effects in the activity's public members. They index the arguments by position without
 * checking, so the arguments must match the signature in number, order and type.
 */
#include "host/Activity.h"

#include "host/PngDecoder.h"

#include <algorithm>

namespace host {
namespace {

using Args = std::span<const HostArg>;

// The default kind of a HostAnswer is Void, which is what a signature ending in V needs.
HostAnswer Done() {
    return {};
}

std::vector<uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// An empty path is answered as a null array, not as an array of length zero. The bytes carry no
// terminating zero.
HostAnswer PathBytes(const std::string& path) {
    if (path.empty()) return HostAnswer::Null();
    return HostAnswer::Bytes(BytesOf(path));
}

HostAnswer OpenEditor(Activity& a, Args args) {
    // A negative maximum has to become 0 here, because CutToCharacters would never meet it while
    // counting and would return the whole text.
    a.entry.maxLength = std::max(0, args[1].value.i);
    a.entry.text = CutToCharacters(args[0].text, a.entry.maxLength);
    a.entry.open = true;
    // A configured answer stands in for the typing: it replaces the initial text, is cut to the
    // same maximum, and closes the entry at once, so isEditTextExec is false from the start.
    // Without one the entry stays open, as no method of the table closes it.
    if (a.config.textEntryAnswer) {
        a.entry.text = CutToCharacters(*a.config.textEntryAnswer, a.entry.maxLength);
        a.entry.open = false;
    }
    return Done();
}

// A null string is drawn as empty text, for which Draw returns a cell without any coverage.
HostAnswer DrawGlyph(Activity& a, Args args) {
    const std::string_view text = args[0].isNull ? std::string_view() : std::string_view(args[0].text);
    return HostAnswer::Ints(a.Glyphs().Draw(text, args[1].value.i, args[2].value.f));
}

// The answer is one flat array of width, height and then the pixels, so a 2 by 3 image with its 6
// pixels gives 8 ints. Null input and data that does not decode both answer null.
HostAnswer DecodeTexture(Activity&, Args args) {
    if (args[0].isNull) return HostAnswer::Null();
    std::optional<ArgbImage> image = DecodePng(args[0].bytes);
    if (!image) return HostAnswer::Null();
    std::vector<int32_t> answer;
    answer.reserve(2 + image->pixels.size());
    answer.push_back(image->width);
    answer.push_back(image->height);
    // Java has no unsigned int, so the bits are kept and the sign changes: 0xFF000000 becomes
    // -16777216.
    for (const uint32_t pixel : image->pixels) answer.push_back(static_cast<int32_t>(pixel));
    return HostAnswer::Ints(std::move(answer));
}

// Everything the library may ask of the activity. Screens of the platform (cloud, privacy policy, download, web,
// the game service) are only recorded and close at once.
constexpr HostMethod kMethods[] = {
    {"getLanguage", "()I", [](Activity& a, Args) { return HostAnswer::Int(a.config.language); }},
    {"getDataPathBytes", "()[B", [](Activity& a, Args) { return PathBytes(a.config.saveDirectory); }},
    {"getStoragePathBytes", "()[B", [](Activity& a, Args) { return PathBytes(a.config.storageDirectory); }},
    {"getPackFileName", "()[B", [](Activity& a, Args) { return HostAnswer::Bytes(BytesOf(a.config.packName)); }},
    {"GetFileCode", "()I", [](Activity& a, Args) { return HostAnswer::Int(a.config.packCode); }},
    {"startDownload", "()V", [](Activity&, Args) { return Done(); }},
    {"webTo", "(Ljava/lang/String;)V",
     [](Activity& a, Args args) {
         a.record.openedUrls.push_back(args[0].text);
         return Done();
     }},
    {"showPrivacyPolicy", "()V", [](Activity&, Args) { return Done(); }},
    {"getPrivacyPolicyAlive", "()Z", [](Activity&, Args) { return HostAnswer::Boolean(false); }},
    {"startCloud", "()V", [](Activity&, Args) { return Done(); }},
    {"getCloudAlive", "()Z", [](Activity&, Args) { return HostAnswer::Boolean(false); }},
    {"stopApp", "()V",
     [](Activity& a, Args) {
         // Only a flag is raised; the native call that asked for the stop carries on.
         a.stopRequested = true;
         return Done();
     }},
    {"isDeviceAndroidTV", "()Z", [](Activity& a, Args) { return HostAnswer::Boolean(a.config.tvDevice); }},
    {"setDeviceAndroidTV", "(I)V",
     [](Activity& a, Args args) {
         // Changes what getDeviceAndroidTV answers, while isDeviceAndroidTV keeps following the
         // configuration.
         a.deviceTv = args[0].value.i;
         return Done();
     }},
    {"getDeviceAndroidTV", "()I", [](Activity& a, Args) { return HostAnswer::Int(a.deviceTv); }},
    {"GetBatteryState", "()I", [](Activity& a, Args) { return HostAnswer::Int(a.config.batteryState); }},
    {"GetBatteryLevel", "()I", [](Activity& a, Args) { return HostAnswer::Int(a.config.batteryLevel); }},
    {"createEditText", "(Ljava/lang/String;I)V", OpenEditor},
    {"isEditTextExec", "()Z", [](Activity& a, Args) { return HostAnswer::Boolean(a.entry.open); }},
    {"getEditText", "()Ljava/lang/String;", [](Activity& a, Args) { return HostAnswer::String(a.entry.text); }},
    {"playSound", "(ILjava/lang/String;Z)V",
     [](Activity& a, Args args) {
         a.record.soundsPlayed.push_back({args[0].value.i, args[1].text, args[2].value.z != JNI_FALSE});
         return Done();
     }},
    {"stopSound", "(I)V",
     [](Activity& a, Args args) {
         a.record.soundsStopped.push_back(args[0].value.i);
         return Done();
     }},
    {"http2data", "(Ljava/lang/String;Ljava/lang/String;)V",
     [](Activity& a, Args args) {
         // Nothing is sent. The outcome is fixed by the configuration, so it can be read at once
         // and isConnecting has no busy phase to show.
         a.record.httpRequests.push_back({args[0].text, args[1].text});
         return Done();
     }},
    {"isConnecting", "()Z", [](Activity&, Args) { return HostAnswer::Boolean(false); }},
    {"isConnectSuccess", "()Z", [](Activity& a, Args) { return HostAnswer::Boolean(a.config.httpSucceeds); }},
    {"getConnectResultBuffer", "()[B",
     [](Activity& a, Args) {
         if (!a.config.httpSucceeds) return HostAnswer::Null();
         return HostAnswer::Bytes(BytesOf(a.config.httpResult));
     }},
    {"getKeyEvent", "()I",
     [](Activity& a, Args) {
         // Each call takes the oldest event off the queue. 0 means that none is waiting, so a
         // queued 0 would look the same as an empty queue.
         if (a.keyEvents.empty()) return HostAnswer::Int(0);
         const int event = a.keyEvents.front();
         a.keyEvents.pop_front();
         return HostAnswer::Int(event);
     }},
    {"assignBackButton", "(I)V",
     [](Activity& a, Args args) {
         a.record.backButtonValues.push_back(args[0].value.i);
         return Done();
     }},
    {"drawFont", "(Ljava/lang/String;IFI)[I", DrawGlyph},
    {"loadTexture", "([B)[I", DecodeTexture},
    {"signIn", "()V",
     [](Activity& a, Args) {
         // This writes to the configuration itself: a sign-in that is set to fail also ends an
         // earlier signed-in state.
         a.config.signedIn = a.config.signInSucceeds;
         return Done();
     }},
    {"signOut", "()V",
     [](Activity& a, Args) {
         a.config.signedIn = false;
         return Done();
     }},
    {"isOKAchievement", "()Z", [](Activity& a, Args) { return HostAnswer::Boolean(a.config.signedIn); }},
    {"showAchievements", "()V", [](Activity&, Args) { return Done(); }},
    {"unlockAchievement", "(Ljava/lang/String;)V",
     [](Activity& a, Args args) {
         a.record.unlockedAchievements.push_back(args[0].text);
         return Done();
     }},
};

}  // namespace

// For "(I)V" the ')' is at 2 and the answer is 'V'. For "()[B" it is just '[', so the element type
// has to be read from the signature. A signature that ends at ')' gives a zero character.
char HostMethod::ReturnType() const {
    const std::string_view text(signature);
    const std::size_t close = text.find(')');
    return close + 1 < text.size() ? text[close + 1] : '\0';
}

// Splits "(ILjava/lang/String;Z)V" into "I", "Ljava/lang/String;" and "Z", starting at 1 to pass
// the '('. The signature must be well formed, with a ';' after each class name.
std::vector<std::string> HostMethod::Parameters() const {
    std::vector<std::string> parameters;
    const std::string_view text(signature);
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        std::size_t end = at;
        while (text[end] == '[') ++end;
        // `end` now stands on the element type, past any '['. A class name runs through its ';',
        // any other type is one character, so "[B" stays together as one descriptor.
        end = text[end] == 'L' ? text.find(';', end) + 1 : end + 1;
        parameters.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return parameters;
}

// Members are initialised in the order of their declaration, so config must stay declared before
// deviceTv, which reads it after the move.
Activity::Activity(ActivityConfig configuration)
    : config(std::move(configuration)), deviceTv(config.tvDevice ? 1 : 0) {}

// Compares names alone, not signatures, so names in the table must be unique. The result points
// into a constant table and stays valid.
const HostMethod* Activity::Find(std::string_view name) {
    for (const HostMethod& method : kMethods) {
        if (name == method.name) return &method;
    }
    return nullptr;
}

std::span<const HostMethod> Activity::Methods() {
    return kMethods;
}

HostAnswer Activity::Call(const HostMethod& method, std::span<const HostArg> args) {
    ++record.callCounts[method.name];
    return method.answer(*this, args);
}

// Built at the first glyph, so a later change to the configured font family or language has no
// effect.
GlyphRasterizer& Activity::Glyphs() {
    if (!glyphs_) glyphs_ = std::make_unique<GlyphRasterizer>(config.fontFamily, config.fontLanguage);
    return *glyphs_;
}

// Counts code points but cuts at a byte: for the bytes 61 C3 A9, a limit of 1 keeps one byte and a
// limit of 2 keeps all three. A limit of 0 gives an empty string.
std::string CutToCharacters(std::string_view utf8, int characters) {
    std::size_t at = 0;
    for (int count = 0; at < utf8.size(); ++count) {
        if (count == characters) break;
        // Steps over the lead byte, then over the continuation bytes (10xxxxxx) that belong to it,
        // so a cut never splits a character.
        ++at;
        while (at < utf8.size() && (static_cast<uint8_t>(utf8[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(utf8.substr(0, at));
}

// The oldest value makes room once kKept are held, while recorded_ goes on counting all that were
// ever added.
void RecentValues::push_back(int value) {
    if (kept_.size() == kKept) kept_.erase(kept_.begin());
    kept_.push_back(value);
    ++recorded_;
}

// Uses find so that asking about a method never called gives 0 without adding an entry.
int ActivityRecord::TimesCalled(std::string_view method) const {
    const auto found = callCounts.find(method);
    return found == callCounts.end() ? 0 : found->second;
}

}  // namespace host
