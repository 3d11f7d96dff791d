#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// A few page-aligned blocks passed from stage to stage, each stage on its own
// thread: read (or decompress), hash, write. Every stage takes the blocks in
// the order the one before it handed them on, so the digest sees the image in
// order; each stage waits only when the slowest one holds every block.
class BlockRing
{
public:
    // Where a block waits: free for reading, read and waiting for the hash,
    // hashed and waiting to be written.
    enum Stage { Free, Read, Hashed, StageCount };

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

    // Waits for the next block at `stage`; null once stopped.
    Block *take(Stage stage);
    // Hands the block on to wait at `stage`; a block handed back to Free is
    // cleared.
    void put(Stage stage, Block *block);
    // Wakes every waiting stage with null, for good.
    void stop();
    // Every block free again and the ring running, for the next phase.
    void restart();

private:
    void clear(Block &block);

    std::vector<Block> m_blocks;
    std::deque<Block *> m_queues[StageCount];
    std::condition_variable m_changed[StageCount];
    std::mutex m_mutex;
    size_t m_size;
    bool m_stopped = false;
    bool m_valid = true;
};
