#pragma once

// The activity's static methods, by name and JNI signature, answered from the configuration; the calls are recorded.

#include "host/GlyphRasterizer.h"
#include "host/HostEnv.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// One argument as the method sees it: the primitive value, or the contents of a string or byte array.
struct HostArg {
    jvalue value{};
    bool isNull = true;  // for object arguments
    std::string text;    // a string, UTF-8
    std::vector<uint8_t> bytes;
};

// What a method gives back; objects become new local references of the caller's frame.
struct HostAnswer {
    enum class Kind { Void, Int, Boolean, Null, String, Bytes, Ints } kind = Kind::Void;
    int32_t number = 0;
    std::string text;  // UTF-8
    std::vector<uint8_t> bytes;
    std::vector<int32_t> ints;

    static HostAnswer Int(int32_t value) { return {Kind::Int, value, {}, {}, {}}; }
    static HostAnswer Boolean(bool value) { return {Kind::Boolean, value ? 1 : 0, {}, {}, {}}; }
    static HostAnswer Null() { return {Kind::Null, 0, {}, {}, {}}; }
    static HostAnswer String(std::string text) { return {Kind::String, 0, std::move(text), {}, {}}; }
    static HostAnswer Bytes(std::vector<uint8_t> bytes) { return {Kind::Bytes, 0, {}, std::move(bytes), {}}; }
    static HostAnswer Ints(std::vector<int32_t> ints) { return {Kind::Ints, 0, {}, {}, std::move(ints)}; }
};

class Activity;

struct HostMethod {
    const char* name;
    const char* signature;
    HostAnswer (*answer)(Activity&, std::span<const HostArg>);

    char ReturnType() const;                      // the first character after ')'
    std::vector<std::string> Parameters() const;  // one descriptor each
};

class Activity {
public:
    explicit Activity(ActivityConfig config);

    // The method of that name, or null.
    static const HostMethod* Find(std::string_view name);
    static std::span<const HostMethod> Methods();

    HostAnswer Call(const HostMethod& method, std::span<const HostArg> args);

    ActivityConfig config;
    ActivityRecord record;
    TextEntry entry;
    std::deque<int> keyEvents;
    int deviceTv;
    bool stopRequested = false;

    GlyphRasterizer& Glyphs();

private:
    std::unique_ptr<GlyphRasterizer> glyphs_;
};

// Cuts UTF-8 text to at most `characters` code points.
std::string CutToCharacters(std::string_view utf8, int characters);

}  // namespace host
