# save benchmarks
