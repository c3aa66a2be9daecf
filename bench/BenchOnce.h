#pragma once

// One fixture per size, made on first use and kept for every later
// benchmark of that size (building a 100,000-book library once, not per
// benchmark).

#include <map>
#include <memory>
#include <utility>

template <typename T, typename... Args> T &madeOnce(int size, Args &&...args)
{
    static std::map<int, std::unique_ptr<T>> made;
    auto &slot = made[size];
    if (!slot)
        slot = std::make_unique<T>(std::forward<Args>(args)...);
    return *slot;
}
