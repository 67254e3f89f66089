# The command line, the headless runner and the window loop.
