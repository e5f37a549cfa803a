// Platform glue for the sound API: calling convention and symbol visibility.
#ifndef VYN_SLES_OPENSLES_PLATFORM_H
#define VYN_SLES_OPENSLES_PLATFORM_H

#ifndef SL_API
#define SL_API __attribute__((visibility("default")))
#endif

#ifndef SLAPIENTRY
#define SLAPIENTRY
#endif

#endif
