// Counts the allocations made on the thread that counts: a test binary that
// links this has its global operator new and delete replaced by counting
// ones and, outside the sanitizer build (whose own allocator intercepts
// malloc) and the static one (tests/support/CMakeLists.txt), also malloc,
// calloc and realloc, forwarded to the C library's.
// Other threads (SDL's audio thread, say) are never counted.
#ifndef ALLOCATION_COUNTER_H
#define ALLOCATION_COUNTER_H

#if defined(__SANITIZE_ADDRESS__)
#define VANTRELLE_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRELLE_COUNT_MALLOC 0
#endif
#endif
#ifndef VANTRELLE_COUNT_MALLOC
#define VANTRELLE_COUNT_MALLOC 1
#endif

class AllocationCounter {
public:
    static constexpr bool counts_malloc = VANTRELLE_COUNT_MALLOC;

    struct Counts {
        long news;
        long mallocs;
    };

    static void start();
    static Counts stop();
};

#endif
