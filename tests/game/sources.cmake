# game tests
