#pragma once

#include <QString>

#include <functional>

// Whether the machine has a network at all. It is online when an interface
// is up and running with an address that is not a loopback address (the
// host name alone says little: it resolves to 127.0.0.1 on some machines and
// to 127.0.1.1 on most desktops). Tests inject their own answer.
class TOnlineIP
{
public:
    using Check = std::function<bool()>;

    TOnlineIP() = default;
    explicit TOnlineIP(Check check)
        : m_check(std::move(check))
    {
    }

    void setCheck(Check check) { m_check = std::move(check); }
    bool online() const { return m_check ? m_check() : hasNetworkAddress(); }

    // The machine's own test: an interface up and running, not a loopback
    // one, holding an address that is neither loopback nor link-local IPv6.
    static bool hasNetworkAddress();

private:
    Check m_check;
};
