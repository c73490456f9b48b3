void RegisterGameTypes() {}
