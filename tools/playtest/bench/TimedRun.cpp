/*
 * Surrounds the harness's frame with readings of clocks and counters, and keeps the differences
 * for frames that made a picture while recording is on.
 */
#include "playtest/bench/TimedRun.h"

#include "engine/render/Gpu.h"
#include "playtest/bench/Allocations.h"
#include "playtest/bench/Measures.h"

void TimedRun::RunFrame()
{
    ++_frames;
    // A stride of 20 asks for a picture in frames 20, 40 and so on. The check for 0 also keeps the
    // remainder from dividing by it.
    if (_stride > 0 && _frames % _stride == 0)
        Headless().RequestPicture();

    const int pictures = Headless().PictureCount();
    const std::int64_t drawCalls = Gpu::DrawCallCount();
    const std::int64_t pictureWork = Gpu::PictureWorkCount();
    const std::int64_t allocations = AllocationCount();
    const double start = NowMs();
    const double cpuStart = ThreadMs();
    Harness::RunFrame();
    // Read before Gpu::Finish, so that the wait there counts in the total alone.
    const double cpuMs = ThreadMs() - cpuStart;
    const std::int64_t allocated = AllocationCount() - allocations;
    Gpu::Finish();
    const double totalMs = NowMs() - start;

    if (!_costs || Headless().PictureCount() == pictures)
        return;
    // The lists may allocate as they grow, so they are filled only after the allocations have been
    // read.
    _costs->TotalMs.push_back(totalMs);
    _costs->CpuMs.push_back(cpuMs);
    _costs->DrawCalls.push_back(Gpu::DrawCallCount() - drawCalls);
    _costs->Allocations.push_back(allocated);
    _costs->PictureWork.push_back(Gpu::PictureWorkCount() - pictureWork);
}
