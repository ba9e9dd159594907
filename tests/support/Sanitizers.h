#pragma once

// True in a build with AddressSanitizer: g++ says so with __SANITIZE_ADDRESS__, clang through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define WW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WW_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef WW_ADDRESS_SANITIZER
#define WW_ADDRESS_SANITIZER 0
#endif
