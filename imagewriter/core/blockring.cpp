/*
 * Passes a fixed set of blocks from one producer to its consumers under one mutex, with a
 * condition variable for each direction. The producer pairs fill() with publish(), a consumer
 * take() with release(); between the two calls the block is used without the lock. Counts only
 * grow within a phase, and stop() holds until restart().
 */
#include "blockring.h"

#include <algorithm>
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
    }
}

BlockRing::~BlockRing()
{
    for (Block &block : m_blocks)
        std::free(block.data);
}

// Neither waits for nor wakes a stage, so the threads of the last phase must have ended.
void BlockRing::restart(int consumers)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_consumers = std::clamp(consumers, 1, MaxConsumers);
    m_published = 0;
    std::fill(std::begin(m_released), std::end(m_released), 0);
    m_producerWakeUps = 0;
    m_stopped = false;
}

qint64 BlockRing::slowest() const
{
    // Counts only the consumers of this phase: an unused one stays at 0 and would block the
    // producer for good.
    return *std::min_element(m_released, m_released + m_consumers);
}

BlockRing::Block *BlockRing::fill()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const qint64 count = qint64(m_blocks.size());
    // With 12 blocks and 12 published, the producer waits until the slowest count reaches 1; block
    // 12 then reuses slot 0.
    m_releasedChanged.wait(lock, [&] { return m_stopped || m_published - slowest() < count; });
    if (m_stopped)
        return nullptr;
    Block &block = m_blocks[size_t(m_published % count)];
    block.filled = 0;
    block.last = block.failed = false;
    block.error.clear();
    return &block;
}

void BlockRing::publish()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_published;
    }
    m_publishedChanged.notify_all();
}

BlockRing::Block *BlockRing::take(int consumer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_publishedChanged.wait(lock, [&] { return m_stopped || m_released[consumer] < m_published; });
    if (m_stopped)
        return nullptr;
    return &m_blocks[size_t(m_released[consumer] % qint64(m_blocks.size()))];
}

void BlockRing::release(int consumer)
{
    bool freed;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With counts 5 and 7, a release by the second consumer leaves the minimum at 5 and wakes
        // nobody; one by the first raises it to 6.
        const qint64 before = slowest();
        ++m_released[consumer];
        // Only the producer waits for blocks let go, and a block is free
        // only once the slowest consumer lets it go: waking the producer for
        // a stage that runs ahead costs the releasing stage a wake-up and the
        // producer a turn for nothing.
        freed = slowest() != before;
        if (freed)
            ++m_producerWakeUps;
    }
    if (freed)
        m_releasedChanged.notify_one();
}

qint64 BlockRing::producerWakeUps()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_producerWakeUps;
}

void BlockRing::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_publishedChanged.notify_all();
    m_releasedChanged.notify_all();
}
