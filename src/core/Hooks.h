#pragma once

#include <utility>

// Calls a hook that the caller may have left empty.
template <typename F, typename... A>
void llamaSiHay(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}
