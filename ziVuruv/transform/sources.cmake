# Sources of the transform subsystem.
