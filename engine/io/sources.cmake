# File helpers (documents and resource directories, atomic writes).
