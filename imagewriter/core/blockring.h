#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// A few page-aligned blocks handed between two threads, so that one block is
// hashed (or read) while the one before it is written (or hashed).
class BlockRing
{
public:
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
    bool isValid() const { return m_valid; }
    size_t blockSize() const { return m_size; }

    Block *takeFree();   // null once stopped
    void putFilled(Block *block);
    Block *takeFilled(); // null once stopped
    void putFree(Block *block);
    void stop();
    // Every block free again and the ring running, for the next phase.
    void restart();

private:
    Block *take(std::deque<Block *> &queue);
    void put(std::deque<Block *> &queue, Block *block);

    std::vector<Block> m_blocks;
    std::deque<Block *> m_free;
    std::deque<Block *> m_filled;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_size;
    bool m_stopped = false;
    bool m_valid = true;
};
