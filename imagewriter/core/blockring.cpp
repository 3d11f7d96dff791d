#include "blockring.h"

#include <cstdlib>

BlockRing::BlockRing(int count, size_t size)
    : m_blocks(size_t(count))
    , m_size(size)
{
    for (Block &block : m_blocks) {
        void *memory = nullptr;
        if (::posix_memalign(&memory, 4096, size) != 0) {
            m_valid = false;
            continue;
        }
        block.data = static_cast<char *>(memory);
        m_free.push_back(&block);
    }
}

BlockRing::~BlockRing()
{
    for (Block &block : m_blocks)
        std::free(block.data);
}

BlockRing::Block *BlockRing::take(std::deque<Block *> &queue)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stopped || !queue.empty(); });
    if (m_stopped)
        return nullptr;
    Block *block = queue.front();
    queue.pop_front();
    return block;
}

void BlockRing::put(std::deque<Block *> &queue, Block *block)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queue.push_back(block);
    }
    m_changed.notify_all();
}

BlockRing::Block *BlockRing::takeFree() { return take(m_free); }
BlockRing::Block *BlockRing::takeFilled() { return take(m_filled); }
void BlockRing::putFilled(Block *block) { put(m_filled, block); }

void BlockRing::putFree(Block *block)
{
    block->filled = 0;
    block->last = block->failed = false;
    block->error.clear();
    put(m_free, block);
}

void BlockRing::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_changed.notify_all();
}

void BlockRing::restart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free.clear();
    m_filled.clear();
    for (Block &block : m_blocks) {
        if (!block.data)
            continue;
        block.filled = 0;
        block.last = block.failed = false;
        block.error.clear();
        m_free.push_back(&block);
    }
    m_stopped = false;
}
