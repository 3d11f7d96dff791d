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
        m_queues[Free].push_back(&block);
    }
}

BlockRing::~BlockRing()
{
    for (Block &block : m_blocks)
        std::free(block.data);
}

BlockRing::Block *BlockRing::take(Stage stage)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::deque<Block *> &queue = m_queues[stage];
    m_changed[stage].wait(lock, [&] { return m_stopped || !queue.empty(); });
    if (m_stopped)
        return nullptr;
    Block *block = queue.front();
    queue.pop_front();
    return block;
}

void BlockRing::put(Stage stage, Block *block)
{
    if (stage == Free)
        clear(*block);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queues[stage].push_back(block);
    }
    // One thread waits at each stage.
    m_changed[stage].notify_one();
}

void BlockRing::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    for (std::condition_variable &changed : m_changed)
        changed.notify_all();
}

void BlockRing::clear(Block &block)
{
    block.filled = 0;
    block.last = block.failed = false;
    block.error.clear();
}

void BlockRing::restart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::deque<Block *> &queue : m_queues)
        queue.clear();
    for (Block &block : m_blocks) {
        if (!block.data)
            continue;
        clear(block);
        m_queues[Free].push_back(&block);
    }
    m_stopped = false;
}
