Jan
 5 
 0 
 99999999999 
Piet
 4,1, 4Kees
 -3 
