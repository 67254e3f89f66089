# timing tests
