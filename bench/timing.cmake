# timing benchmarks
