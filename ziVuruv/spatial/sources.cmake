# Sources of the spatial subsystem.
