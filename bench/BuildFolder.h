#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace orv::bench {

// The build folder whose content packs a benchmark plays: ORVELLO_BUILD_DIR, else the folder above the
// benchmark's own (build/<preset>/bench/..). Set by RunWithBuildFolder before any benchmark runs.
inline std::filesystem::path& BuildFolder() {
  static std::filesystem::path folder;
  return folder;
}

// The main() of a benchmark that plays the build's packs.
inline int RunWithBuildFolder(int argc, char** argv) {
  const char* dir = std::getenv("ORVELLO_BUILD_DIR");
  BuildFolder() = dir ? std::filesystem::path(dir)
                      : std::filesystem::weakly_canonical(argv[0]).parent_path().parent_path();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orv::bench
