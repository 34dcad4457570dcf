#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Zorva {

enum class Subscription : unsigned
{
    None
};

/// Calls its listeners in the order in which they subscribed. A raise calls those who were subscribed when it
/// began, so a listener may subscribe, unsubscribe or even destroy the event.
template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener)
    {
        const Subscription subscription{++issued};
        Edit().push_back({subscription, std::move(listener)});
        return subscription;
    }

    void Unsubscribe(Subscription subscription)
    {
        std::erase_if(Edit(), [&](const Entry& entry) { return entry.subscription == subscription; });
    }

    bool HasListeners() const { return entries && !entries->empty(); }

    void Raise(Args... args) const
    {
        if (const auto snapshot = entries)
            for (const Entry& entry : *snapshot)
                entry.listener(args...);
    }

private:
    struct Entry
    {
        Subscription subscription;
        Listener listener;
    };
    using Entries = std::vector<Entry>;

    Entries& Edit()
    {
        if (entries.use_count() != 1)
            entries = std::make_shared<Entries>(entries ? *entries : Entries{});
        return *entries;
    }

    std::shared_ptr<Entries> entries;
    unsigned issued = 0;
};

} // namespace Zorva
