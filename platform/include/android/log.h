// The Android log, written to standard error as "P/tag: message" (P the priority letter), one line per call.
#ifndef VYN_ANDROID_LOG_H
#define VYN_ANDROID_LOG_H

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

// Declares the log calls for C and C++ alike: the message comes as finished text, as a format with
// arguments, or as a format with a va_list. The priorities from verbose to fatal rise in severity.
typedef enum android_LogPriority {
    ANDROID_LOG_UNKNOWN = 0,
    ANDROID_LOG_DEFAULT,
    ANDROID_LOG_VERBOSE,
    ANDROID_LOG_DEBUG,
    ANDROID_LOG_INFO,
    ANDROID_LOG_WARN,
    ANDROID_LOG_ERROR,
    ANDROID_LOG_FATAL,
    ANDROID_LOG_SILENT,
} android_LogPriority;

__attribute__((visibility("default"))) int __android_log_write(int prio, const char* tag, const char* text);

__attribute__((visibility("default"), format(printf, 3, 4))) int __android_log_print(int prio, const char* tag,
                                                                                     const char* fmt, ...);

// The 0 limits the compiler to checking the format string itself, since the contents of a va_list
// cannot be matched against it.
__attribute__((visibility("default"), format(printf, 3, 0))) int __android_log_vprint(int prio, const char* tag,
                                                                                      const char* fmt, va_list ap);

#ifdef __cplusplus
}
#endif

#endif
