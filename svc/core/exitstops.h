#pragma once

#include <functional>

// Workers of the service that must stop before the application's globals go
// (Qt's statics, the drawing and network classes they use): an application
// that ends while they still run stops them as its object is destroyed.
namespace exit_stops {

// fnStop runs once when the application object ends, unless Remove(pOwner)
// came first; one entry per owner, a second Add replaces it.
void Add(const void* pOwner, std::function<void()> fnStop);
void Remove(const void* pOwner);

} // namespace exit_stops
