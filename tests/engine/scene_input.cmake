# scene and input tests
