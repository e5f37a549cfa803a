// The Android log on standard error: one line per message, "P/tag: text" with P one of V D I W E F.
#include <android/log.h>

#include <cstdio>
#include <string>

namespace {

char PriorityLetter(int priority) {
    switch (priority) {
        case ANDROID_LOG_VERBOSE: return 'V';
        case ANDROID_LOG_DEBUG: return 'D';
        case ANDROID_LOG_INFO: return 'I';
        case ANDROID_LOG_WARN: return 'W';
        case ANDROID_LOG_ERROR: return 'E';
        case ANDROID_LOG_FATAL: return 'F';
        default: return 'D';
    }
}

}  // namespace

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    if (prio == ANDROID_LOG_SILENT) return 0;
    std::string line;
    line += PriorityLetter(prio);
    line += '/';
    line += tag ? tag : "";
    line += ": ";
    line += text ? text : "";
    if (line.empty() || line.back() != '\n') line += '\n';
    // One write per line, so that lines of different threads do not interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
    return static_cast<int>(line.size());
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    char text[1024];
    std::vsnprintf(text, sizeof text, fmt ? fmt : "", ap);
    return __android_log_write(prio, tag, text);
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int written = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return written;
}
