#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// A queue between one producing and one consuming thread, holding at most
// `capacity` items: push() waits for room, pop() for an item. close() ends
// both sides: waiting calls return, push() drops what it is given and pop()
// gives what is left, then nothing.
// Whether the native file reader and writer may start threads of their own.
// Without them (or when the system has none to give) the caller's reads and
// writes do all the work; tests turn them off to cover that case.
bool nativeFileThreadsAllowed();
void setNativeFileThreadsAllowed(bool allowed);

template <typename T>
class TBatchQueue
{
public:
    explicit TBatchQueue(std::size_t capacity)
        : m_capacity(capacity)
    {
    }

    // False when the queue was closed (the item is dropped).
    bool push(T &&item)
    {
        std::unique_lock lock(m_mutex);
        m_notFull.wait(lock, [this] { return m_closed || m_items.size() < m_capacity; });
        if (m_closed)
            return false;
        m_items.push_back(std::move(item));
        m_notEmpty.notify_one();
        return true;
    }

    // Nothing once the queue is closed and empty.
    std::optional<T> pop()
    {
        std::unique_lock lock(m_mutex);
        m_notEmpty.wait(lock, [this] { return m_closed || !m_items.empty(); });
        return takeFirst();
    }

    // An item if one waits, without waiting.
    std::optional<T> tryPop()
    {
        std::lock_guard lock(m_mutex);
        return takeFirst();
    }

    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_notEmpty.notify_all();
        m_notFull.notify_all();
    }

private:
    // With the lock held.
    std::optional<T> takeFirst()
    {
        if (m_items.empty())
            return std::nullopt;
        std::optional<T> item(std::move(m_items.front()));
        m_items.pop_front();
        m_notFull.notify_one();
        return item;
    }

    std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    std::deque<T> m_items;
    const std::size_t m_capacity;
    bool m_closed = false;
};
