#pragma once

// Receives the service library's notices. Update runs on a library thread;
// the argument is valid only during the call.
template <class T>
class IObserver
{
public:
    virtual ~IObserver() = default;
    virtual void Update(T* pData) = 0;
};
