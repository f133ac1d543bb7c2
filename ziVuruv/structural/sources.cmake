# Sources of the structural subsystem.
