/*
 * The operator new forms defined here go through counted_new, which takes its block from malloc,
 * so the matching deletes can hand it to free. start clears the counters and raises a flag of the
 * calling thread, which the hooks test before adding; stop must run on that same thread to lower
 * it. Where malloc is replaced too, one new adds to both totals, since counted_new's own malloc
 * call lands in the hook.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool counting = false;
long news = 0;
long mallocs = 0;

void* counted_new(std::size_t size)
{
    if (counting)
        ++news;
    // malloc may answer null for zero bytes, which would look like a failure here, so an empty
    // request takes one byte.
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* counted_new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Going through the throwing form keeps the counting in one place; its bad_alloc becomes the
    // null that a nothrow new must give.
    try {
        return counted_new(size);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void AllocationCounter::start()
{
    news = 0;
    mallocs = 0;
    counting = true;
}

AllocationCounter::Counts AllocationCounter::stop()
{
    counting = false;
    return Counts{news, mallocs};
}

void* operator new(std::size_t size) { return counted_new(size); }
void* operator new[](std::size_t size) { return counted_new(size); }
void* operator new(std::size_t size, const std::nothrow_t& nothrow) noexcept { return counted_new(size, nothrow); }
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return counted_new(size, nothrow); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

#if VANTRELLE_COUNT_MALLOC
extern "C" {
// The C library's own entry points: calling malloc from inside the replacement would recurse for
// ever.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size)
{
    if (counting)
        ++mallocs;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    if (counting)
        ++mallocs;
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size)
{
    if (counting)
        ++mallocs;
    return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}
#endif
