// A resource module: menu bars and their texts, nothing else.
