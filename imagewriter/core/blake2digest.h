#pragma once

#include <QByteArray>
#include <QString>

#include <blake2.h>

#include <functional>
#include <vector>

// Unkeyed BLAKE2b with a 32-byte digest, given as 64 lower-case hex digits.
// Several builds of the same hash are at hand (libb2's portable and vector
// variants, libsodium's); which one runs fastest depends on the machine, so
// it is measured once, at first use.
class Blake2bDigest
{
public:
    union State
    {
        blake2b_state libb2;
        alignas(64) unsigned char other[384]; // libsodium's
    };
    // libb2's signatures; another library's state lies in the same union.
    struct Engine
    {
        const char *name;
        int (*init)(blake2b_state *, size_t outlen);
        int (*update)(blake2b_state *, const uint8_t *, size_t);
        int (*final)(blake2b_state *, uint8_t *, size_t outlen);
    };

    // With the fastest engine of this machine.
    Blake2bDigest();
    explicit Blake2bDigest(const Engine &engine);
    void reset();
    void add(const void *data, size_t length);
    QString hex();

    // Every engine this machine can run, the portable one first.
    static const std::vector<Engine> &engines();
    // The fastest of them here, measured once.
    static const Engine &fastest();

    // One trial of an engine: its time on the sample and its digest of it.
    struct Trial
    {
        qint64 ns = 0;
        QByteArray digest;
    };
    // The engine (0 to count - 1) with the shortest trial over `rounds`
    // rounds, taken in turns; an engine whose digest ever differs from the
    // first engine's is never chosen.
    static int choose(int count, int rounds, const std::function<Trial(int engine)> &trial);

private:
    const Engine *m_engine;
    State m_state;
};
