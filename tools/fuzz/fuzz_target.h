#pragma once
// What every fuzz target here provides: libFuzzer's entry point. Built with VANTOR_FUZZ, libFuzzer
// drives it; otherwise replay_main.cpp runs it over the inputs of a corpus, once each.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace vantor::fuzz {

/// Stops the run as a crash would, so that a broken promise of the code under test is a finding.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace vantor::fuzz
