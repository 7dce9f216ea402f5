// Box2D times every step and every island of it for a profile the game never reads, with gettimeofday: up
// to a hundred clock reads per step, a few per cent of a headless match. Box2D's library calls its timer
// through the dynamic linker, so these definitions, linked into the game, take the place of its own: the
// same timer on the coarse monotonic clock, which is read from memory without a system call (resolution
// a few milliseconds, enough for a profile).
#include <box2d/b2_timer.h>
#include <time.h>

namespace {

unsigned long long CoarseMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<unsigned long long>(now.tv_sec) * 1000000ull +
         static_cast<unsigned long long>(now.tv_nsec) / 1000ull;
}

}  // namespace

b2Timer::b2Timer() {
  Reset();
}

void b2Timer::Reset() {
  const unsigned long long now = CoarseMicroseconds();
  m_start_sec = now / 1000000ull;
  m_start_usec = now % 1000000ull;
}

float b2Timer::GetMilliseconds() const {
  const unsigned long long start = m_start_sec * 1000000ull + m_start_usec;
  return static_cast<float>(CoarseMicroseconds() - start) / 1000.0f;
}
