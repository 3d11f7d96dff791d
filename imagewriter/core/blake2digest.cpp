#include "blake2digest.h"

#include <dlfcn.h>

namespace {

// libb2's multi-variant builds export each variant beside the dispatching
// entry points; on common x86 machines the portable one runs about twice as
// fast as the vector ones it dispatches to. Take it when it is there.
struct Functions
{
    int (*init)(blake2b_state *, size_t) = blake2b_init;
    int (*update)(blake2b_state *, const uint8_t *, size_t) = blake2b_update;
    int (*final)(blake2b_state *, uint8_t *, size_t) = blake2b_final;

    Functions()
    {
        void *i = ::dlsym(RTLD_DEFAULT, "blake2b_init_ref");
        void *u = ::dlsym(RTLD_DEFAULT, "blake2b_update_ref");
        void *f = ::dlsym(RTLD_DEFAULT, "blake2b_final_ref");
        if (i && u && f) {
            init = reinterpret_cast<decltype(init)>(i);
            update = reinterpret_cast<decltype(update)>(u);
            final = reinterpret_cast<decltype(final)>(f);
        }
    }
};

const Functions &functions()
{
    static const Functions f;
    return f;
}

} // namespace

void Blake2bDigest::reset()
{
    functions().init(&m_state, 32);
}

void Blake2bDigest::add(const void *data, size_t length)
{
    functions().update(&m_state, static_cast<const uint8_t *>(data), length);
}

QString Blake2bDigest::hex()
{
    QByteArray out(32, Qt::Uninitialized);
    functions().final(&m_state, reinterpret_cast<uint8_t *>(out.data()), 32);
    return QString::fromLatin1(out.toHex());
}
