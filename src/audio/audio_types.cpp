// Registers the types of this folder.

void RegisterAudioTypes() {}
