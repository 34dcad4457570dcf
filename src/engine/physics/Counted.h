#pragma once

namespace Kelvo {

/// A base that knows whether any T exists. Main thread only.
template <class T>
class Counted
{
public:
    static bool AnyExists() { return count > 0; }

protected:
    Counted() { ++count; }
    Counted(const Counted&) : Counted() {}
    ~Counted() { --count; }

private:
    static inline int count = 0;
};

} // namespace Kelvo
