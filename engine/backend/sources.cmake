# Renderers and the window / headless backends.
