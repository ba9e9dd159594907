// Included first in every file clang builds (see CMakeLists.txt). clang 19 reports that
// libstdc++ 12's own std::stable_sort calls the deprecated std::get_temporary_buffer, from inside
// the system header; the report is silenced for that header only, so deprecations our code uses
// are still reported.
#pragma once

#include <cstddef>

#if defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma clang diagnostic pop
#endif
