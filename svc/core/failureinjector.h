#pragma once
// Forced failures of named operations, for tests: while set, the operation
// answers the code instead of doing its work.

class CFailureInjector
{
public:
    // times < 0: until cleared.
    static void Set(const char* operation, int code, int times);
    static void Clear();
    // The code to answer for this call of the operation, 0 for none.
    static int Take(const char* operation);
};
