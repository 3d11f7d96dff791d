/*
 * Computes BLAKE2b through a small table of function pointers, so that libb2's builds and
 * libsodium can stand in for one another. engines() collects the usable ones once, fastest() times
 * them on one sample through choose(), and a default-constructed digest keeps a pointer to the
 * winner. Whatever the engine, the running hash lies in the digest's own State union. The order of
 * calls is add() as often as needed, then hex(), then reset() before the next stream.
 */
#include "blake2digest.h"

#include <sodium.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// A libsodium state larger or more strictly aligned than the union would overrun m_state, so such
// a build stops here.
static_assert(sizeof(crypto_generichash_blake2b_state) <= sizeof(Blake2bDigest::State::other)
                  && alignof(crypto_generichash_blake2b_state) <= alignof(Blake2bDigest::State),
              "libsodium's state must fit");

// Engines are handed the union's libb2 member; libsodium's state shares its
// storage.
crypto_generichash_blake2b_state *sodiumState(blake2b_state *state)
{
    // All members of a union start at the same address, so the pointer to libb2's member can be
    // turned back into one to the whole union.
    return reinterpret_cast<crypto_generichash_blake2b_state *>(reinterpret_cast<Blake2bDigest::State *>(state)->other);
}

int sodiumInit(blake2b_state *state, size_t outlen)
{
    // A null key of length 0 selects the unkeyed hash, which is what libb2's blake2b_init
    // computes; with a key the digests would differ.
    return crypto_generichash_blake2b_init(sodiumState(state), nullptr, 0, outlen);
}

int sodiumUpdate(blake2b_state *state, const uint8_t *data, size_t length)
{
    return crypto_generichash_blake2b_update(sodiumState(state), data, length);
}

int sodiumFinal(blake2b_state *state, uint8_t *out, size_t outlen)
{
    return crypto_generichash_blake2b_final(sodiumState(state), out, outlen);
}

// libb2's multi-variant builds export each variant beside the dispatching
// entry points, as blake2b_init_ref, blake2b_init_avx and so on.
bool libb2Variant(const char *name, const QByteArray &suffix, Blake2bDigest::Engine *engine)
{
    // Looks among the libraries already loaded: the suffix "_avx" gives "blake2b_init_avx". A
    // libb2 built without that variant yields null.
    void *i = ::dlsym(RTLD_DEFAULT, ("blake2b_init" + suffix).constData());
    void *u = ::dlsym(RTLD_DEFAULT, ("blake2b_update" + suffix).constData());
    void *f = ::dlsym(RTLD_DEFAULT, ("blake2b_final" + suffix).constData());
    // An engine needs all three functions of one variant; if one is absent, *engine stays as it
    // was.
    if (!i || !u || !f)
        return false;
    *engine = {name, reinterpret_cast<decltype(engine->init)>(i), reinterpret_cast<decltype(engine->update)>(u),
               reinterpret_cast<decltype(engine->final)>(f)};
    return true;
}

// One of the writer's blocks, in memory already, hashed by every engine in
// every round: some 20 MiB in all, a few tens of milliseconds.
constexpr size_t kSampleBytes = 1 << 20;
constexpr int kRounds = 3;

} // namespace

const std::vector<Blake2bDigest::Engine> &Blake2bDigest::engines()
{
    // Built once, under the lock C++ puts on local statics, and constant afterwards, so pointers
    // to its entries stay valid while digests use them.
    static const std::vector<Engine> list = [] {
        std::vector<Engine> found;
        Engine engine;
        if (libb2Variant("libb2 ref", "_ref", &engine))
            found.push_back(engine);
        found.push_back({"libb2", blake2b_init, blake2b_update, blake2b_final});
#if defined(__x86_64__) || defined(__i386__)
        // Only the variants this processor can run: the others trap.
        const struct
        {
            const char *name;
            const char *suffix;
            bool runs;
        } variants[] = {
            {"libb2 sse2", "_sse2", bool(__builtin_cpu_supports("sse2"))},
            {"libb2 ssse3", "_ssse3", bool(__builtin_cpu_supports("ssse3"))},
            {"libb2 sse41", "_sse41", bool(__builtin_cpu_supports("sse4.1"))},
            {"libb2 avx", "_avx", bool(__builtin_cpu_supports("avx"))},
            {"libb2 xop", "_xop", bool(__builtin_cpu_supports("xop"))},
        };
        for (const auto &v : variants) {
            if (v.runs && libb2Variant(v.name, v.suffix, &engine))
                found.push_back(engine);
        }
#endif
        // sodium_init() picks libsodium's own fastest compression function.
        if (::sodium_init() >= 0)
            found.push_back({"libsodium", sodiumInit, sodiumUpdate, sodiumFinal});
        return found;
    }();
    return list;
}

int Blake2bDigest::choose(int count, int rounds, const std::function<Trial(int engine)> &trial)
{
    // Starting from the largest value lets the first trial of each engine set its time.
    std::vector<qint64> best(size_t(count), std::numeric_limits<qint64>::max());
    auto digests = std::vector<QByteArray>(size_t(count));
    std::vector<bool> agrees(size_t(count), true);
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with another engine, so that none always goes
        // first while the clock rises from idle.
        for (int k = 0; k < count; ++k) {
            // With three engines the rounds run 0 1 2, then 1 2 0, then 2 0 1.
            const int e = (round + k) % count;
            const Trial t = trial(e);
            best[size_t(e)] = std::min(best[size_t(e)], t.ns);
            // Round 0 visits every engine once, so each has a digest to compare with in the later
            // rounds.
            if (round == 0)
                digests[size_t(e)] = t.digest;
            else if (t.digest != digests[size_t(e)])
                agrees[size_t(e)] = false;
        }
    }
    // Engine 0 is the reference and the fallback: it stays chosen when no other engine both agrees
    // with it and is strictly faster. A tie keeps the lower index.
    int chosen = 0;
    for (int e = 1; e < count; ++e) {
        if (agrees[size_t(e)] && digests[size_t(e)] == digests[0] && best[size_t(e)] < best[size_t(chosen)])
            chosen = e;
    }
    return chosen;
}

const Blake2bDigest::Engine &Blake2bDigest::fastest()
{
    static const int chosen = [] {
        const std::vector<Engine> &list = engines();
        std::vector<uint8_t> sample(kSampleBytes);
        // Byte 0 is 7, byte 1 is 38, and byte 9 is 286 - 256 = 30. Every engine hashes these same
        // bytes, which makes the digests comparable.
        for (size_t i = 0; i < sample.size(); ++i)
            sample[i] = uint8_t(i * 31 + 7);
        return choose(int(list.size()), kRounds, [&](int e) {
            const Engine &engine = list[size_t(e)];
            State state;
            Trial trial;
            trial.digest.resize(32);
            // The clock covers init to final; the allocation of the digest stays outside it.
            const auto start = std::chrono::steady_clock::now();
            engine.init(&state.libb2, 32);
            engine.update(&state.libb2, sample.data(), sample.size());
            engine.final(&state.libb2, reinterpret_cast<uint8_t *>(trial.digest.data()), 32);
            trial.ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
            return trial;
        });
    }();
    return engines()[size_t(chosen)];
}

Blake2bDigest::Blake2bDigest()
    : Blake2bDigest(fastest())
{
}

// Keeps only the address, so the engine must outlive the digest, as the entries of engines() do.
Blake2bDigest::Blake2bDigest(const Engine &engine)
    : m_engine(&engine)
{
    reset();
}

void Blake2bDigest::reset()
{
    m_engine->init(&m_state.libb2, 32);
}

void Blake2bDigest::add(const void *data, size_t length)
{
    m_engine->update(&m_state.libb2, static_cast<const uint8_t *>(data), length);
}

// Finalises the running state, so more data may be added only after reset().
QString Blake2bDigest::hex()
{
    QByteArray out(32, Qt::Uninitialized);
    m_engine->final(&m_state.libb2, reinterpret_cast<uint8_t *>(out.data()), 32);
    return QString::fromLatin1(out.toHex());
}
