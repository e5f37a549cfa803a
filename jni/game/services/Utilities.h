#pragma once

#include <cstdint>

// Small shared facilities (Utilities.cpp). All memory comes from _MALLOC in the current memory list.

// An owned int array, passed by value; the owner frees it.
struct intarray {
    int32_t* data;
    int32_t length;

    void new_int(int n);
    void free();
};

// Texts packed into one pool. Before `create` each slot points at a length-prefixed record in a loaded file; after
// it, at a NUL-terminated text in `pool`.
struct StringArray {
    char** slots;
    char* pool;
    int32_t count;

    void new_array(int n);
    void set(int i, char* record);
    void create();
    void create_len2byte();
    void free();
};

// One zeroed block: `rows` row pointers, then the rows of elemSize x cols bytes each, aligned for pointers.
void* createArray2D(int elemSize, int rows, int cols);

void Error(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* getError();
char* toString(char* buffer, int n);
bool ismbblead(char c);
void replace(char* text, char from, char to);
int Micro3DApp_sin(int degrees);
int Micro3DApp_cos(int degrees);
int Micro3DApp_sqrt(int n);

// The quarter sine table of GameClass::GetSin, 256 steps to the circle; entry 36 is 196.
extern const int16_t g_QuarterSineTable[65];

inline constexpr int kSortKeys = 300;
inline constexpr int kSortStackDepth = 150;
struct SortArea {
    int64_t sortKey[kSortKeys];
    struct {
        int16_t low, high;
    } sortStack[kSortStackDepth];
    int32_t sortStackCount;
};

// The mean of three sort keys, rounded toward zero, exact for any keys: no sum leaves 64 bits.
int64_t MeanOfThree(int64_t a, int64_t b, int64_t c);
