# Sources of the numeric subsystem.
