#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <vector>

// A few page-aligned blocks that one producer fills in turn and that every
// consumer takes in the same order, each stage on its own thread: the image
// reader feeds the hasher and the disk writer side by side, the disk reader
// feeds the hasher. A block is filled again only once every consumer has let
// it go, so the consumers share its bytes without a copy and the slowest
// stage alone sets the pace.
class BlockRing
{
public:
    static constexpr int MaxConsumers = 2;

    struct Block
    {
        char *data = nullptr;
        qint64 filled = 0;
        bool last = false;   // no data: the stream ended
        bool failed = false; // no data: reading failed, see `error`
        QString error;
    };

    BlockRing(int count, size_t size);
    ~BlockRing();
    BlockRing(const BlockRing &) = delete;
    BlockRing &operator=(const BlockRing &) = delete;

    bool isValid() const { return m_valid; }
    size_t blockSize() const { return m_size; }
    int count() const { return int(m_blocks.size()); }

    // Every block free again and the ring running, for a phase with
    // `consumers` consumers (1 or 2).
    void restart(int consumers);

    // Producer: the next block to fill, cleared, once every consumer has let
    // it go; null once stopped.
    Block *fill();
    // Producer: hands the block from fill() on to every consumer.
    void publish();
    // Consumer `consumer`: the next block in the order published; null once
    // stopped. A consumer holds one block at a time.
    Block *take(int consumer);
    // Consumer `consumer`: done with the block it took.
    void release(int consumer);
    // Wakes every waiting stage with null, for good.
    void stop();
    // How often a release has woken the producer since the phase began.
    qint64 producerWakeUps();

private:
    qint64 slowest() const;

    std::vector<Block> m_blocks;
    // Blocks handed on by the producer, and let go by each consumer, since
    // the phase began: block n lives in slot n % count.
    qint64 m_published = 0;
    qint64 m_released[MaxConsumers] = {};
    qint64 m_producerWakeUps = 0;
    int m_consumers = 1;
    std::condition_variable m_publishedChanged;
    std::condition_variable m_releasedChanged;
    std::mutex m_mutex;
    size_t m_size;
    bool m_stopped = false;
    bool m_valid = true;
};
