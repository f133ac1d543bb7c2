# Sources of the plane subsystem.
