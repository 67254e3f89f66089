# physics benchmarks
